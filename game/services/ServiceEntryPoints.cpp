/*
 * Ties the analytics, purchase and ad managers to their start-up entries. Each bound step looks
 * its manager up only when it runs, then initializes it; a null instance is logged as an error and
 * that step ends without initializing anything.
 */
#include "game/services/ServiceEntryPoints.h"

#include "engine/core/Log.h"
#include "game/framework/StartupSequence.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/services/Purchaser.h"

namespace game {

namespace {
void NoMain(const char* manager) {
    wh::Log::Error(std::string(manager) + ": no \"Main\" object to hold it; not started");
}
} // namespace

void ServiceEntryPoints::Register() {
    // The lambdas capture nothing, so no manager pointer is held between binding and running.
    StartupSequence::Bind(StartupEntry::GameAnalyticManager, [] {
        if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
            analytics->Initialize();
        else
            NoMain("GameAnalyticManager");
    });
    StartupSequence::Bind(StartupEntry::Purchaser, [] {
        if (Purchaser* purchaser = Purchaser::Instance())
            purchaser->Initialize();
        else
            NoMain("Purchaser");
    });
    StartupSequence::Bind(StartupEntry::GameADManager, [] {
        if (GameADManager* ads = GameADManager::instance())
            ads->Initialize();
        else
            NoMain("GameADManager");
    });
}

} // namespace game
