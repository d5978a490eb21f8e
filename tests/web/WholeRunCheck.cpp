// The whole-run hashes taken by the browser's build of the engine, under node, against those the
// x87 gave: WholeRunCheck WholeRunHashes.txt. Prints the first difference of each scene and
// exits 1 when there is one.

#include "WholeRuns.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace WholeRuns;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: WholeRunCheck WholeRunHashes.txt\n");
        return 2;
    }
    std::map<std::string, std::vector<Hashes>> recorded;
    std::ifstream file(argv[1]);
    for (std::string line; std::getline(file, line);) {
        // The scene's name may hold blanks; the last three words are the picture and its hashes.
        std::size_t last = line.rfind(' ');
        std::size_t middle = line.rfind(' ', last - 1);
        std::size_t first = line.rfind(' ', middle - 1);
        if (last == std::string::npos || middle == std::string::npos || first == std::string::npos ||
            first == 0)
            continue;
        recorded[line.substr(0, first)].push_back(
            {std::stoull(line.substr(middle + 1, last - middle - 1), nullptr, 16),
             std::stoull(line.substr(last + 1), nullptr, 16)});
    }
    if (recorded.empty()) {
        std::fprintf(stderr, "%s: no recorded hashes\n", argv[1]);
        return 2;
    }
    int failed = 0;
    for (const WholeRunScene& scene : Scenes) {
        const std::vector<Hashes> actual = RunHashes(scene);
        const std::vector<Hashes>& expected = recorded[scene.Name];
        std::size_t picture = 0;
        while (picture < actual.size() && picture < expected.size() && actual[picture] == expected[picture])
            ++picture;
        if (picture == actual.size() && actual.size() == expected.size() &&
            actual.size() == std::size_t(AnimationRun::Pictures)) {
            std::printf("%s: all %zu pictures as recorded\n", scene.Name, actual.size());
            continue;
        }
        ++failed;
        std::printf("%s: FAILED: %s at picture %zu (%zu pictures, %zu recorded)\n", scene.Name,
                    picture < actual.size() && picture < expected.size() &&
                            actual[picture].Corners != expected[picture].Corners
                        ? "the corners differ"
                        : "the picture differs",
                    picture + 1, actual.size(), expected.size());
    }
    return failed == 0 ? 0 : 1;
}
