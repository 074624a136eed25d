#pragma once
// Registers the analytics and service-key classes for loading.
void RegisterAnalyticsTypes();
