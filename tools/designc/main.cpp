// designc: compiles the design-table sources into the binary tables the game
// loads. Every error is printed as "file:line:column: error: message" and
// makes the exit status 1, so a bad source fails the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/designc/DesignCompiler.h"

int main(int argc, char** argv) {
    CLI::App app{"designc: design-table sources (TSV) to binary tables"};
    std::vector<std::string> inputs;
    std::string output, stamp;
    bool requireAll = false;
    app.add_option("-i,--input", inputs, "folder of <RowClass>.tsv sources (repeatable: sources, generated)")->required();
    app.add_option("-o,--output", output, "folder the <RowClass>.bytes tables are written to")->required();
    app.add_option("--stamp", stamp, "file touched after a successful run");
    app.add_flag("--require-all", requireAll, "fail when a loaded table has no source");
    CLI11_PARSE(app, argc, argv);

    wh::DesignCompiler compiler;
    bool ok = true;
    for (const auto& input : inputs) ok = compiler.AddFolder(input) && ok;
    if (ok) ok = compiler.CheckReferences();
    if (ok && requireAll) {
        for (const auto& missing : compiler.MissingTables()) {
            std::fprintf(stderr, "designc: error: no source for table %s\n", missing.c_str());
            ok = false;
        }
    }
    if (ok) ok = compiler.Write(output);
    for (const auto& d : compiler.Diagnostics()) std::fprintf(stderr, "%s\n", d.Text().c_str());
    if (!ok) return 1;
    if (!stamp.empty()) {
        std::ofstream touch(stamp, std::ios::trunc);
        touch << compiler.TableCount() << " tables\n";
    }
    return 0;
}
