/*
 * Notes the settings asset's name, then gives its contents as a shared read-only object, or null
 * without one.
 */
#include "remote/vantrel_settings.h"

#include "engine/assets/resources.h"

std::shared_ptr<const VantrelSettings> VantrelSettings::LoadInstance() {
    VantrelSettingsFile = GetSettingName();
    auto settings = Resources::Find<VantrelSettings>(*VantrelSettingsFile);
    return settings ? std::make_shared<const VantrelSettings>(std::move(*settings)) : nullptr;
}
