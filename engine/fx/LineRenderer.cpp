/*
 * Keeps a line's points, widths and colours, and works out values along it. Points are stored as
 * given, in world or local space according to UseWorldSpace_, and are transformed only when
 * WorldPositions is called. Loading starts from the present values, so absent fields keep them,
 * and the methods that set points hold their count to MaxPositions.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace wh {

// Growing adds points at the origin, shrinking drops them from the end, and a negative count
// empties the line.
void LineRenderer::SetPositionCount(int count) {
    Positions_.resize(std::size_t(std::clamp(count, 0, MaxPositions)), glm::vec3(0.0f));
}

bool LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on '" + GetObject().Name() + "': position index " + std::to_string(index) +
                   " is outside 0.." + std::to_string(PositionCount() - 1));
        return false;
    }
    Positions_[std::size_t(index)] = position;
    return true;
}

// Unlike SetPosition, an index out of range is not logged and reads as the origin.
glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return Positions_[std::size_t(index)];
}

// Points past MaxPositions are dropped without a message, whereas LoadFields rejects such a list
// whole.
void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) {
    const std::size_t n = std::min(positions.size(), std::size_t(MaxPositions));
    Positions_.assign(positions.begin(), positions.begin() + std::ptrdiff_t(n));
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (UseWorldSpace_) return Positions_;
    std::vector<glm::vec3> out;
    out.reserve(Positions_.size());
    const glm::mat4 m = GetTransform().LocalToWorld();
    for (const auto& p : Positions_)
        out.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
    return out;
}

// Blends first, then scales: widths 1 and 3 with a multiplier of 0.5 give 1 at t = 0.5.
float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return (StartWidth_ + (EndWidth_ - StartWidth_) * t) * WidthMultiplier_;
}

glm::vec4 LineRenderer::ColorAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return StartColor_ + (EndColor_ - StartColor_) * t;
}

void LineRenderer::LoadFields(FieldReader& fields) {
    Renderer::LoadFields(fields);
    UseWorldSpace_ = fields.Bool("useWorldSpace", UseWorldSpace_);
    Loop_ = fields.Bool("loop", Loop_);
    // The shorthand goes before the separate ends, so an explicit startWidth or endWidth wins over
    // it; "color" below works the same way.
    if (fields.Has("width")) SetWidth(fields.Float("width"));
    SetStartWidth(fields.Float("startWidth", StartWidth_));
    SetEndWidth(fields.Float("endWidth", EndWidth_));
    SetWidthMultiplier(fields.Float("widthMultiplier", WidthMultiplier_));
    if (fields.Has("color")) SetColor(fields.Color("color"));
    StartColor_ = fields.Color("startColor", StartColor_);
    EndColor_ = fields.Color("endColor", EndColor_);
    const auto& node = fields.Fields();
    if (auto it = node.find("positions"); it != node.end()) {
        if (!it->is_array() || it->size() > std::size_t(MaxPositions)) {
            fields.Error("'positions' is not a list of at most " + std::to_string(MaxPositions) + " points");
            return;
        }
        // Points are gathered aside, so a bad entry leaves the old positions in place, though the
        // fields read above have already changed.
        std::vector<glm::vec3> pts;
        for (const auto& p : *it) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() ||
                !p[2].is_number()) {
                fields.Error("'positions' holds an entry that is not [x, y, z]");
                return;
            }
            pts.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
        Positions_ = std::move(pts);
    }
}

// A source of another type passes on only what Renderer copies.
void LineRenderer::CopyFieldsFrom(const Component& source) {
    Renderer::CopyFieldsFrom(source);
    if (const auto* l = dynamic_cast<const LineRenderer*>(&source)) {
        Positions_ = l->Positions_;
        UseWorldSpace_ = l->UseWorldSpace_;
        Loop_ = l->Loop_;
        StartWidth_ = l->StartWidth_;
        EndWidth_ = l->EndWidth_;
        WidthMultiplier_ = l->WidthMultiplier_;
        StartColor_ = l->StartColor_;
        EndColor_ = l->EndColor_;
    }
}

} // namespace wh
