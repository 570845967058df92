#pragma once

// The replies of a Yes/No question, as the program stores them.
inline constexpr int ReplyYes = 6;
inline constexpr int ReplyNo = 7;
