#include "engine/core/Log.h"

int main() {
    wh::Log::Info("warhost");
    return 0;
}
