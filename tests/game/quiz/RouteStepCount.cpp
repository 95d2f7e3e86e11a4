// Counts the processing steps the least-route calculation needs on seeded
// random grids, with no step limit, and checks each answer against an
// independent shortest-route computation.
//   yuki_route_step_count [grids] [seed]
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/RouteMap.h"
#include "tests/game/quiz/ShortestRoute.h"

int main(int argc, char** argv) {
    using namespace yuki;
    const long grids = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    Log::SetEcho(false);
    Random::Seed(seed);
    const Cell start{4, 4}, goal{0, 0};
    std::map<int, long> steps;
    long wrong = 0;
    for (long i = 0; i < grids; ++i) {
        const IntMap map = GenerateRouteMap(Quiz1::mapLength, Quiz1::maxNum, start, goal);
        // The limit of 1 << 30, about a thousand million steps, stands in for the default one, so
        // the counter shows what a grid really needs.
        LeastRouteSum calculation(Quiz1::mapLength, start, 1 << 30);
        if (calculation.StartCalcAns(map, goal) != test::ShortestRoute(map, start, goal)) ++wrong;
        // Tallies grids by step count. The map is ordered by key, which is why its first and last
        // entries give the minimum and maximum below.
        ++steps[calculation.counter()];
        // Emptied every 1000 grids so that kept lines don't pile up over a long run.
        if (i % 1000 == 0) Log::Clear();
    }
    long over = 0;
    double total = 0;
    for (auto [count, n] : steps) {
        std::printf("%d steps: %ld grids\n", count, n);
        total += double(count) * n;
        // A count equal to the limit is still within it.
        if (count > LeastRouteSum::defaultStepLimit) over += n;
    }
    std::printf("grids %ld, mean %.2f steps, min %d, max %d, over the limit of %d: %ld, wrong answers: %ld\n",
                grids, total / grids, steps.begin()->first, steps.rbegin()->first,
                LeastRouteSum::defaultStepLimit, over, wrong);
    // Only wrong answers fail the run; grids over the limit are merely reported.
    return wrong == 0 ? 0 : 1;
}
