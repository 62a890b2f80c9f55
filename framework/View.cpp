/*
 * Defines the constructor, which parents the view to the given widget.
 */
#include "framework/View.h"

View::View(QWidget* parent) : QWidget(parent) {}
