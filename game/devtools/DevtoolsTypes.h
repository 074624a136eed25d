#pragma once
// Registers the developer tools' components.
void RegisterDevtoolsTypes();
