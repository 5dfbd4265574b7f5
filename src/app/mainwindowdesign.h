#pragma once

// The main window's design, in twips: its client area, the command buttons
// (1575 x 1335, the top row and two rows under its right-hand end) and the
// rows inside its two groups.
namespace MainWindowDesign {

constexpr int DesignWidth = 11880;
constexpr int DesignHeight = 7800;

constexpr int ButtonWidth = 1575;
constexpr int ButtonHeight = 1335;
constexpr int Margin = 120;
constexpr int RightColumn = DesignWidth - Margin - 2 * ButtonWidth;
// The columns that take the free width of a wide screen: everything left of
// the command column, up to the right edge of the results group.
constexpr int WideningRight = Margin + 3840 + Margin + 4440;

constexpr int StandardRowHeight = 420;
constexpr int ResultRowHeight = 560;

} // namespace MainWindowDesign
