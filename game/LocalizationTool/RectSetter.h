#pragma once
// Per-language overrides of a rectangle, as the localization data writes
// them: "name,x,y" entries joined by ";", one setter per entry. Each setter
// copies one property of a rectangle transform and pastes it back.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace wh {
class RectTransform;
}

namespace game {

/// The setter names the data may use.
struct SetterHead {
    static constexpr const char* Position = "position";
    static constexpr const char* SizeDelta = "sizeDelta";
    static constexpr const char* Pivot = "pivot";
    static constexpr const char* AnchorMin = "anchorMin";
    static constexpr const char* AnchorMax = "anchorMax";
    static constexpr const char* Text = "text";
    static constexpr const char* Image = "image";
};

class IRectSetter {
public:
    virtual ~IRectSetter() = default;
    virtual const char* Name() const = 0;
    virtual void CopyValue(const wh::RectTransform& rect) = 0;
    virtual void PasteValue(wh::RectTransform& rect) const = 0;
    virtual std::string GetValueString() const = 0;
};

/// A setter holding one 2D value, written "{name},{x},{y}".
class RectV2Setter : public IRectSetter {
public:
    glm::vec2 mValue{0.0f};
    std::string GetValueString() const override;
};

class RectSetter_AnchorPos : public RectV2Setter {
public:
    const char* Name() const override { return SetterHead::Position; }
    void CopyValue(const wh::RectTransform& rect) override;
    void PasteValue(wh::RectTransform& rect) const override;
};

class RectSetter_Size : public RectV2Setter {
public:
    const char* Name() const override { return SetterHead::SizeDelta; }
    void CopyValue(const wh::RectTransform& rect) override;
    void PasteValue(wh::RectTransform& rect) const override;
};

class RectSetter_Pivot : public RectV2Setter {
public:
    const char* Name() const override { return SetterHead::Pivot; }
    void CopyValue(const wh::RectTransform& rect) override;
    void PasteValue(wh::RectTransform& rect) const override;
};

class RectSetter_AnchorMin : public RectV2Setter {
public:
    const char* Name() const override { return SetterHead::AnchorMin; }
    void CopyValue(const wh::RectTransform& rect) override;
    void PasteValue(wh::RectTransform& rect) const override;
};

class RectSetter_AnchorMax : public RectV2Setter {
public:
    const char* Name() const override { return SetterHead::AnchorMax; }
    void CopyValue(const wh::RectTransform& rect) override;
    void PasteValue(wh::RectTransform& rect) const override;
};

/// A text's per-language font size and content, written "{size},{text}".
class TextSetter {
public:
    std::string mText;
    int mFontSize = 0;
};

/// A per-language sprite path; pastes nothing by itself.
class ImageSetter {
public:
    std::string mImagePath;
};

} // namespace game
