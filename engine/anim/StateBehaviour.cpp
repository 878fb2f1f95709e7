/*
 * Maps type names to factories in one function-local static table, built on first use so that
 * registration can run during static initialisation.
 */
#include "engine/anim/StateBehaviour.h"

namespace wh {

std::map<std::string, StateBehaviour::Factory>& StateBehaviour::Table() {
    static std::map<std::string, Factory> table;
    return table;
}

void StateBehaviour::Add(const std::string& name, Factory factory) { Table()[name] = std::move(factory); }

std::unique_ptr<StateBehaviour> StateBehaviour::Create(const std::string& name) {
    auto it = Table().find(name);
    // A name registered with an empty factory also gives null, though Contains still reports it.
    return it == Table().end() || !it->second ? nullptr : it->second();
}

bool StateBehaviour::Contains(const std::string& name) { return Table().count(name) != 0; }

} // namespace wh
