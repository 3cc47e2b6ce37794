#include "services/local/stand_ins.h"

#include "engine/platform/device.h"
#include "services/services.h"

void ProvideStandIns(const StandInSettings& settings) {
    Device::SetNetworkReachable(settings.network);
    Services::Provide(std::make_shared<StandInSettings>(settings));
}
