// Writes the panel's table as JSON for the page's build: run under node, it hands make-page the
// names, texts and numbers the desktop takes from the same table.

#include "PanelTableJson.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: WritePanelTable FILE\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << PanelTableJson(VEXLAR_VERSION);
    file.close();
    if (!file) {
        std::fprintf(stderr, "WritePanelTable: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
