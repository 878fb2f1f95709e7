#pragma once
// The FieldReader components see while a template instance is built: the
// component's entry in the file (its "type" key included), references by
// node id resolved against the instance being built, and errors reported as
// "<path>#<node path>:<Type>: <message>".
#include <string>

#include "engine/core/FieldReader.h"

namespace wh {

class Instantiator;
struct InstantiatorScope;

class TemplateFieldReader final : public FieldReader {
public:
    TemplateFieldReader(Instantiator& builder, InstantiatorScope& scope, const nlohmann::ordered_json& fields,
                        std::string where);

    const nlohmann::ordered_json& Fields() const override { return Fields_; }
    std::string Where() const override { return Where_; }
    /// {"ref": "<node id>"}; absent or null reads as null without an error.
    SceneObject* ObjectRef(std::string_view key) override;
    void Error(std::string_view message) override;

    int ErrorCount() const { return Errors_; }

private:
    Instantiator& Builder_;
    InstantiatorScope& Scope_;
    const nlohmann::ordered_json& Fields_;
    std::string Where_;
    int Errors_ = 0;
};

} // namespace wh
