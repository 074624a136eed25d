#pragma once
// The level pack as a picture: for each level, left to right in play order, its estimated pass
// rate as a bar with its 95% interval as a whisker (upper panel, 0 to 100%, with guide lines at
// 15%, 25%, 50% and 90%), and its margin, balls landed over balls needed, from the worst tried
// play to the best (lower panel, 0 to 3, with a line at 1: below it the play loses).
// Bars: green at 90% and more, orange for a hard level (25% to 50%), red under 15%, blue otherwise.
#include <filesystem>
#include <vector>

struct LevelReport;

class LevelChart {
public:
    // False, after one error line naming the file, when it cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<LevelReport>& reports);
};
