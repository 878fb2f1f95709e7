#pragma once
// Fills an item cell from one reward entry, by the entry's kind: currencies
// and experience on the currency frame, items and equipment with their
// table's icon, quality and stars, heroes on the hero frame, and special
// drops with the tooltip as their info click.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/home/PropItem.h"

namespace game {

class DropItem : public wh::Behaviour {
public:
    static constexpr int CurrencyColor = 2; ///< frame of currencies, experience and special drops
    static constexpr int HeroColor = 100;   ///< frame of heroes

    /// The cell it fills; the PropItem on the same object unless set.
    wh::Ref<PropItem> Item;

    virtual void SetValue(const wh::DropPropData& data);
    const std::optional<wh::DropPropData>& Data() const { return propdata; }

    static void Register();

protected:
    std::optional<wh::DropPropData> propdata;
};

} // namespace game
