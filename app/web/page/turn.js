'use strict';
// A phone held sideways leaves the portrait column too narrow to read or tap (844 x 390 gives it 219
// px), so while a touch screen is wider than tall and too low for a usable column, a card asks for the
// phone to be turned and the game holds (the program asks `holds()` when the page resizes). A desktop
// window keeps its column whatever its shape.
(function () {
  // The column is 1080 x 1920; below 320 CSS px wide (a small phone's portrait) it cannot be used.
  const narrowestColumn = 320;
  const touch = () => navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  const holds = () => touch() && innerWidth > innerHeight && innerHeight * 1080 / 1920 < narrowestColumn;

  function show() {
    const card = document.getElementById('turn');
    if (card) card.hidden = !holds();
  }
  window.yukiTurn = { holds };
  addEventListener('resize', show);
  addEventListener('orientationchange', show);
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show);
  else show();
})();
