// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the shell completion files with the command line's keys, from the schema, at build time:
// completion IN OUT replaces @KEYS@ in IN by every key, separated by blanks.
#include "core/settings/schema.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: completion IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string keys;
    for (const SchemaRow& r : schema::rows())
        keys += (keys.empty() ? "" : " ") + std::string(r.key);
    std::string out = text.str();
    for (size_t at; (at = out.find("@KEYS@")) != std::string::npos;)
        out.replace(at, 6, keys);
    std::ofstream(argv[2]) << out;
    return in && !out.empty() ? 0 : 1;
}
