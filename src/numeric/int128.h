#pragma once

// 128-bit integers for exact products and sums of 64-bit values
// (a GCC and Clang extension).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;
