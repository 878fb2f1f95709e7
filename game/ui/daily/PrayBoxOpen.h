#pragma once
// On the prayer chest: its opening animation calls OnOpen at the moment the
// lid opens, which starts the prizes' flight (UI_PRAY_BOXAWARD).
#include "engine/core/Behaviour.h"

namespace game {

class PrayBoxOpen : public wh::Behaviour {
public:
    static constexpr const char* OpenEvent = "OnOpen";
    void OnOpen();
    void Awake() override;
    static void Register();
};

} // namespace game
