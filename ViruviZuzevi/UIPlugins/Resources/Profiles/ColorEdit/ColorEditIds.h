#pragma once

/// The window ids of the curve editors.
namespace ColorEditId
{
constexpr int Notebook = 2;
constexpr int TestPrint = 101;
constexpr int Save = 102;
constexpr int ImportTarget = 105;
constexpr int Editor = 640;
constexpr int Canvas = 650;
constexpr int ReadOut = 651;
constexpr int Toggles = 652;
constexpr int PaperSimulation = 653;
constexpr int VevoVozo = 654;
constexpr int IncreaseBrightness = 655;
constexpr int DecreaseBrightness = 656;
constexpr int Input = 657;
constexpr int Output = 658;
constexpr int FirstDMax = 659;
constexpr int FirstToggleRow = 660;
constexpr int EyeBox = 660;    ///< within a row
constexpr int ColourBox = 661; ///< within a row
} // namespace ColorEditId
