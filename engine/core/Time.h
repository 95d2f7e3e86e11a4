#pragma once

namespace yuki {

// The game clock of the frame loop. Kept in double seconds so that thousands
// of fixed 1/30 s steps still compare exactly against authored times.
class Time {
  public:
    // Tolerance for "has this moment been reached" checks against accumulated steps.
    static constexpr double kEpsilon = 1e-6;

    static double time() { return _time; }
    static float deltaTime() { return static_cast<float>(_deltaTime); }
    static double deltaTimeExact() { return _deltaTime; }
    static long frameCount() { return _frameCount; }
    // True once `moment` (seconds on this clock) has come.
    static bool Reached(double moment) { return _time + kEpsilon >= moment; }

    static void Advance(double seconds);
    static void Reset();

  private:
    static inline double _time = 0;
    static inline double _deltaTime = 0;
    static inline long _frameCount = 0;
};

}  // namespace yuki
