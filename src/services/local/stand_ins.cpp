#include "services/local/stand_ins.h"

#include "engine/platform/device.h"
#include "services/local/java/local_java_host.h"
#include "services/local/local_admob.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_consent.h"
#include "services/local/local_level_play.h"
#include "services/local/local_messaging.h"
#include "services/local/local_pub_scale.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_startup.h"
#include "services/local/local_yandex.h"
#include "services/services.h"

void ProvideStandIns(const StandInSettings& settings) {
    Device::SetNetworkReachable(settings.network);
    // This is a copy, so later changes to the caller's object do not reach it.
    Services::Provide(std::make_shared<StandInSettings>(settings));
    // The interface is named because the type would otherwise be deduced as the concrete class.
    Services::Provide<StartupService>(std::make_shared<LocalStartup>());
    // The constructor reads the saved values at once, so the data folder must be known by now.
    Services::Provide<RemoteConfigService>(std::make_shared<LocalRemoteConfig>(settings));
    Services::Provide<AnalyticsService>(std::make_shared<LocalAnalytics>());
    Services::Provide<MessagingService>(std::make_shared<LocalMessaging>());
    Services::Provide<AttributionService>(std::make_shared<LocalAttribution>());
    Services::Provide<ConsentService>(std::make_shared<LocalConsent>(settings.consentRequired));
    Services::Provide<AdmobService>(std::make_shared<LocalAdmob>());
    Services::Provide<LevelPlayService>(std::make_shared<LocalLevelPlay>());
    Services::Provide<YandexService>(std::make_shared<LocalYandex>());
    Services::Provide<PubScaleService>(std::make_shared<LocalPubScale>());
    Services::Provide<JavaBridge>(std::make_shared<LocalJavaHost>());
}
