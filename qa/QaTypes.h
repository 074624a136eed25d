#pragma once
// The asset classes of the designers' and testers' tools.
void RegisterQaTypes();
