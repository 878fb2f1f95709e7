#include "game/ConfigScripts/ConfigDataBase.h"

namespace wh {
namespace {

std::vector<std::string>& BadCells() {
    static std::vector<std::string> cells; // main thread only: tables load before anything else runs
    return cells;
}

} // namespace

void ConfigDataBase::ReportBadCell(std::uint32_t key, std::string what) {
    BadCells().push_back("row " + std::to_string(key) + ": " + std::move(what));
}

std::vector<std::string> ConfigDataBase::TakeBadCells() {
    std::vector<std::string> out;
    out.swap(BadCells());
    return out;
}

} // namespace wh
