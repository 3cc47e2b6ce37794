#pragma once

// The daily reward, the settings and the rate popup, which any scene may open.
void RegisterPopups();
