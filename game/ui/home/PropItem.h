#pragma once
// The item cell every reward, bag and shop list shows: quality frame, icon,
// five-star strip, count and wear level. A cell with click data answers a
// touch on its frame with an information view (a special drop's tooltip or
// an equipment card); without click data the frame lets touches through.
//
// Children: "Color" (frame Image and its UIButton), "Icon" (Image), "Stars"
// (StarItem), "Number" (Text), "HeroLv" (Text). SetValue resets the click
// data and the wear level; callers that need several operations call it first.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/home/StarItem.h"

namespace game {

class PropItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t LevelText = 31;   ///< "Lv.{0}"
    static constexpr std::uint32_t HeroLvText = 121; ///< "Wear at Lv.{0}"
    static constexpr int ShortFormatAbove = 1000;    ///< integer counts above this use the short format
    static constexpr int AllStar = 5;

    void SetValue(const std::string& icon, int colortype, int starnum);
    void UpdateColor(int colortype);
    void SetIcon(const std::string& icon);
    void SetStarNum(int num);
    void UpdateStar(int curstar, int animnum);
    void SetNum(float number);
    void SetNum(int number);
    void SetNum(const std::string& text);
    void SetLevel(std::uint32_t level);
    void SetHeroLv(int lv);
    /// `data` null clears the click data; the frame takes touches exactly
    /// when there is click data. `state` has no effect.
    void SetClickData(int state, const wh::DropPropData* data);
    void BtnEvent_Des();

    const std::optional<wh::DropPropData>& ClickData() const { return propdata; }
    wh::Image* ColorImage() { return Bind(), Img_Color.Get(); }
    wh::Image* IconImage() { return Bind(), Img_Icon.Get(); }
    wh::Text* NumberText() { return Bind(), TextNumber.Get(); }
    wh::Text* HeroLvText_() { return Bind(), TextHeroLv.Get(); }
    StarItem* Stars() { return Bind(), starItem.Get(); }

    void Awake() override;
    void Start() override;

    static void Register();

private:
    void Bind();

    bool Bound_ = false;
    bool Started_ = false;
    wh::Ref<wh::Image> Img_Color;
    wh::Ref<wh::Image> Img_Icon;
    wh::Ref<StarItem> starItem;
    wh::Ref<wh::Text> TextNumber;
    wh::Ref<wh::Text> TextHeroLv;
    wh::Ref<wh::Button> BtnDes;
    std::optional<wh::DropPropData> propdata;
};

} // namespace game
