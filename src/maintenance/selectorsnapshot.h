#pragma once

#include "maintenance/danceeditorstate.h"

class SelectorModel;

// The Selector's controls are taken when the dance editor loads and put back when it closes, so
// the Programmer finds the Selector as it was.
namespace SelectorSnapshot {

SavedSelectorSettings take(const SelectorModel& selector);
// Each value goes back into its control in a fixed order, and each control runs its own rule.
void restore(SelectorModel& selector, const SavedSelectorSettings& saved);

} // namespace SelectorSnapshot
