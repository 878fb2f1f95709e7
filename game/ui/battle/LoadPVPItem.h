#pragma once
// One army's card on the matching screen: the chief's head, the army's name
// (cut to three characters and "…" when too wide), the own-army marker and a
// background in the army's colour. Parts by name: "ImgIcon", "TextName",
// "Self2", "BGColor".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wh {
class GroupData;
}

namespace game {

class LoadPVPItem : public wh::Behaviour {
public:
    static constexpr float MaxNameWidth = 105; ///< a wider name is cut
    static constexpr int CutLength = 3;        ///< characters kept of a cut name

    wh::Ref<wh::Image> ImgIcon, BGColor;
    wh::Ref<wh::Text> TextName;
    wh::Ref<wh::SceneObject> Self2;

    void SetValue(const wh::GroupData& group, bool isself);
    void SetValue(const std::string& name, const std::string& icon, bool isself);
    /// The first `count` characters (not bytes) of UTF-8 `text`.
    static std::string FirstCharacters(const std::string& text, int count);

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
};

} // namespace game
