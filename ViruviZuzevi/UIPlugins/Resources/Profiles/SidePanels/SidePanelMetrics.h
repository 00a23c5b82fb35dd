#pragma once

/// What the panels at the page's right share, in device-independent pixels.
namespace SidePanel
{
constexpr int Width = 310;
constexpr int Margin = 16;
constexpr int Gap = 8;
} // namespace SidePanel
