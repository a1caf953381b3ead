#pragma once

class QApplication;

// The look every window of the program shares: the toolkit style, white surfaces and the 8-point
// sans-serif font.
void applyAppearance(QApplication& app);
