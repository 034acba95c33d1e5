#include "_qlistwidget.h"

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent) {}
