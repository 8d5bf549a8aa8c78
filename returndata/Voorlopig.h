#pragma once
// Stand-in for the 2021 fill routine of the fiscal constants until that unit is merged.

inline void InitFiscDat2021() {}
