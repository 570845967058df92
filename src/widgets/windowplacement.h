#pragma once

class QWidget;

// Places a top-level window in the middle of the screen's available area.
void centerOnScreen(QWidget* window);
