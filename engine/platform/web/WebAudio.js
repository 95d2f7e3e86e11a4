// The page's sound, for WebAudioOutput: clips as AudioBuffers, one-shots and loops by source, the
// player's mix over them, held while the game is paused. The AudioContext is made at the player's
// first touch, click or key, as browsers allow sound only from then on.
var yukiAudio = (function () {
  var context = null;
  var clips = {};
  var effects = 1, loopsLevel = 1, suspended = false;
  var shots = new Map();  // source -> [{node, gain, volume}]
  var loops = new Map();  // source -> {clip, volume, paused, node, gain, startedAt, offset}

  function clamp(v) { return Math.max(0, Math.min(1, v)); }

  function startLoop(loop) {
    var buffer = clips[loop.clip];
    if (!context || !buffer || loop.paused || loop.node) return;
    loop.node = context.createBufferSource();
    loop.node.buffer = buffer;
    loop.node.loop = true;
    loop.gain = context.createGain();
    loop.gain.gain.value = clamp(loop.volume * loopsLevel);
    loop.node.connect(loop.gain).connect(context.destination);
    var offset = loop.offset % buffer.duration;
    loop.node.start(0, offset);
    loop.startedAt = context.currentTime - offset;
  }

  function holdLoop(loop) {
    if (!loop.node) return;
    loop.offset = context.currentTime - loop.startedAt;
    loop.node.stop();
    loop.node.disconnect();
    loop.node = null;
  }

  function unlock() {
    if (!context) {
      context = new AudioContext();
      loops.forEach(startLoop);
    }
    if (!suspended && context.state !== 'running') context.resume();
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true });
  });

  return {
    addClip: function (name, channels, rate, samples, frames) {
      var buffer = new AudioBuffer({ length: Math.max(1, frames), numberOfChannels: channels, sampleRate: rate });
      for (var c = 0; c < channels; ++c) {
        var channel = buffer.getChannelData(c);
        for (var i = 0; i < frames; ++i) channel[i] = samples[i * channels + c];
      }
      clips[name] = buffer;
      loops.forEach(function (loop) { if (loop.clip === name) startLoop(loop); });
    },
    mix: function (effectsGain, loopsGain) {
      effects = effectsGain;
      loopsLevel = loopsGain;
      shots.forEach(function (list) { list.forEach(function (s) { s.gain.gain.value = clamp(s.volume * effects); }); });
      loops.forEach(function (loop) { if (loop.gain) loop.gain.gain.value = clamp(loop.volume * loopsLevel); });
    },
    suspend: function (hold) {
      suspended = hold;
      if (!context) return;
      if (hold) context.suspend(); else context.resume();
    },
    oneShot: function (source, clip, volume) {
      var buffer = clips[clip];
      if (!context || !buffer || suspended) return;
      var shot = { node: context.createBufferSource(), gain: context.createGain(), volume: volume };
      shot.node.buffer = buffer;
      shot.gain.gain.value = clamp(volume * effects);
      shot.node.connect(shot.gain).connect(context.destination);
      var list = shots.get(source) || [];
      list.push(shot);
      shots.set(source, list);
      shot.node.onended = function () {
        var i = list.indexOf(shot);
        if (i >= 0) list.splice(i, 1);
        if (list.length === 0 && shots.get(source) === list) shots.delete(source);
      };
      shot.node.start();
    },
    stopOneShots: function (source) {
      (shots.get(source) || []).forEach(function (s) { s.node.stop(); });
      shots.delete(source);
    },
    startLoop: function (source, clip, volume) {
      var old = loops.get(source);
      if (old && old.clip === clip && old.node) {
        old.volume = volume;
        if (old.gain) old.gain.gain.value = clamp(volume * loopsLevel);
        return;
      }
      if (old) holdLoop(old);
      var loop = { clip: clip, volume: volume, paused: false, node: null, gain: null, startedAt: 0, offset: 0 };
      loops.set(source, loop);
      startLoop(loop);
    },
    loopVolume: function (source, volume) {
      var loop = loops.get(source);
      if (!loop) return;
      loop.volume = volume;
      if (loop.gain) loop.gain.gain.value = clamp(volume * loopsLevel);
    },
    loopPaused: function (source, paused) {
      var loop = loops.get(source);
      if (!loop || loop.paused === paused) return;
      loop.paused = paused;
      if (paused) holdLoop(loop); else startLoop(loop);
    },
    stopLoop: function (source) {
      var loop = loops.get(source);
      if (loop) holdLoop(loop);
      loops.delete(source);
    },
    // For the tests: what is sounding now.
    state: function () {
      var playing = [];
      loops.forEach(function (loop) {
        if (loop.node) playing.push({ clip: loop.clip, gain: loop.gain.gain.value });
      });
      return { context: context ? context.state : 'none', clips: Object.keys(clips).length, loops: playing };
    },
  };
})();
