#include "services/local/stand_ins.h"

#include "engine/platform/device.h"
#include "services/local/java/local_java_host.h"
#include "services/services.h"

void ProvideStandIns(const StandInSettings& settings) {
    Device::SetNetworkReachable(settings.network);
    Services::Provide(std::make_shared<StandInSettings>(settings));
    Services::Provide<JavaBridge>(std::make_shared<LocalJavaHost>());
}
