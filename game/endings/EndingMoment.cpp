#include "game/endings/EndingMoment.h"

namespace yuki {

EndingMoment EndingMomentOf(const Ending& ending) {
    if (ending.survivedEnding) {
        EndingMoment dawn{{1.0f, 0.70f, 0.48f, 0.26f},
                          {0.52f, 0.64f, 0.86f, 1},
                          {1.0f, 0.74f, 0.52f, 1},
                          {0.93f, 0.90f, 0.94f, 1},
                          true,
                          false};
        // The morning walk to the helicopter at the big tree, the call on the snowfield; else the cave.
        if (ending.endingName == EndingName::SurviveEnd3) dawn.scene = 6;
        if (ending.endingName == EndingName::SurviveEnd4) dawn.scene = 3;
        return dawn;
    }
    EndingMoment night{{0.02f, 0.04f, 0.12f, 0.66f},
                       {0.03f, 0.05f, 0.12f, 1},
                       {0.12f, 0.16f, 0.28f, 1},
                       {0.30f, 0.35f, 0.48f, 1},
                       false,
                       true};
    switch (ending.endingName) {
        case EndingName::BadEnd1:  // through the cornice ahead on the first slope
            night.scene = 0, night.zoom = false, night.index = 0;
            break;
        case EndingName::BadEnd3:  // the thin ice of the crossing
            night.scene = 8;
            break;
        case EndingName::BadEnd2:  // lost in the fog
            night.scene = 2, night.zoom = false, night.index = 2;
            night.sky = {0.30f, 0.33f, 0.40f, 1};
            night.horizon = {0.45f, 0.48f, 0.55f, 1};
            break;
        case EndingName::BadEnd4:  // the dark cave
            night.scene = 8, night.zoom = false, night.index = 1;
            night.sky = night.horizon = {0.02f, 0.02f, 0.03f, 1};
            night.ground = {0.10f, 0.10f, 0.12f, 1};
            night.storm = false;
            break;
        case EndingName::BadEnd6:  // the snowfall stopped before the last night's words
            night.storm = false;
            break;
        default:
            break;
    }
    return night;
}

}  // namespace yuki
