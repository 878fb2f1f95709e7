#pragma once
// A FieldReader over a plain JSON object, for values nested inside a
// component's fields (a material inside a renderer, a burst inside an
// emission list) and for files that are not templates (material files).
// Object references do not exist at this level and read as null.
#include <string>

#include "engine/core/FieldReader.h"

namespace wh {

class JsonFields final : public FieldReader {
public:
    /// `node` must outlive the reader; a non-object reads as an empty object.
    JsonFields(const nlohmann::ordered_json& node, std::string where);

    const nlohmann::ordered_json& Fields() const override { return *Node_; }
    std::string Where() const override { return Where_; }
    SceneObject* ObjectRef(std::string_view key) override;
    void Error(std::string_view message) override;

    /// Number of errors reported so far.
    int ErrorCount() const { return Errors_; }

private:
    const nlohmann::ordered_json* Node_;
    std::string Where_;
    int Errors_ = 0;
};

} // namespace wh
