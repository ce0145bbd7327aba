// What the prevention-criteria view (210) occupies of its page, in page
// units: its chart, the axis legend below it and, lowest, the line naming
// the frequency applied to the criterion.
#pragma once

constexpr int kCriteriaViewTextHeight = 40;
constexpr int kCriteriaViewFrequencyNoteY = 1430;
// Down to below the frequency line: what its fitted zoom keeps in view.
constexpr int kCriteriaViewHeight = kCriteriaViewFrequencyNoteY + 2 * kCriteriaViewTextHeight;
