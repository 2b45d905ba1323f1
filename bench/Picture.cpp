// The quiz window's first picture printed, read back and drawn with Qt's own
// widgets.
// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdio>
#include <sstream>

namespace ktw52bench {

namespace {

// The first count - 1 tab-separated fields of line, and the rest as the last.
QStringList Fields(const std::string& line, int count) {
  QStringList fields;
  std::size_t from = 0;
  for (int i = 1; i < count; ++i) {
    const std::size_t tab = line.find('\t', from);
    fields.append(QString::fromLatin1(line.substr(from, tab - from)));
    from = tab == std::string::npos ? line.size() : tab + 1;
  }
  fields.append(QString::fromLatin1(line.substr(from)));
  return fields;
}

QFont FontFrom(const QString& description) {
  QFont font;
  font.fromString(description);
  return font;
}

}  // namespace

// What the quiz window shows at its first paint, for the bare window to
// rebuild with Qt's own widgets: a line with the window's size, font and
// background role, then one line per child widget in creation order with
// its kind, place, whether it is hidden, enabled and focused, its alignment
// (labels), its font and text colour where they are not the window's, its
// foreground role and its text. Tabs separate the fields; the text, last,
// is the rest of the line.
void PrintPicture(const QWidget& window) {
  std::printf("%d\t%d\t%s\t%d\n", window.width(), window.height(),
              qPrintable(window.font().toString()), window.backgroundRole());
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    char kind = 'M';
    QString text;
    int alignment = 0;
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
      kind = 'L';
      text = label->text();
      alignment = static_cast<int>(label->alignment());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(child)) {
      kind = 'E';
      text = edit->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
      kind = 'B';
      text = button->text();
    }
    const QPalette::ColorRole role = child->foregroundRole();
    const QColor colour = child->palette().color(QPalette::Active, role);
    const QRect place = child->geometry();
    std::printf(
        "%c\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s\t%d\t%s\n", kind, place.x(), place.y(),
        place.width(), place.height(), child->isHidden(), child->isEnabled(),
        child == window.focusWidget(), alignment,
        child->font() == window.font() ? "-" : qPrintable(child->font().toString()),
        colour == window.palette().color(QPalette::Active, role) ? "-" : qPrintable(colour.name()),
        role, text.toLatin1().constData());
  }
}

TWindowPicture ReadPicture(const std::string& printed) {
  std::istringstream lines(printed);
  std::string line;
  std::getline(lines, line);
  const QStringList window = Fields(line, 4);
  TWindowPicture picture{{window[0].toInt(), window[1].toInt()},
                         FontFrom(window[2]),
                         static_cast<QPalette::ColorRole>(window[3].toInt()),
                         {}};
  while (std::getline(lines, line)) {
    const QStringList field = Fields(line, 13);
    const auto given = [&](int index) { return field[index] != QLatin1String("-"); };
    picture.widgets.push_back(
        {field[0].toLatin1()[0],
         QRect(field[1].toInt(), field[2].toInt(), field[3].toInt(), field[4].toInt()),
         field[5] == QLatin1String("1"), field[6] == QLatin1String("1"),
         field[7] == QLatin1String("1"), static_cast<Qt::Alignment>(field[8].toInt()),
         given(9) ? std::optional(FontFrom(field[9])) : std::nullopt,
         given(10) ? std::optional(QColor(field[10])) : std::nullopt,
         static_cast<QPalette::ColorRole>(field[11].toInt()), field[12]});
  }
  return picture;
}

std::unique_ptr<QWidget> MakeBareWindow(const TWindowPicture& picture) {
  auto window = std::make_unique<QWidget>();
  window->resize(picture.size);
  window->setFont(picture.font);
  window->setBackgroundRole(picture.background);
  for (const TWidgetPicture& shown : picture.widgets) {
    QWidget* widget;
    if (shown.kind == 'L') {
      auto* label = new QLabel(shown.text, window.get());
      label->setAlignment(shown.alignment);
      widget = label;
    } else if (shown.kind == 'E') {
      widget = new QLineEdit(shown.text, window.get());
    } else if (shown.kind == 'B') {
      widget = new QPushButton(shown.text, window.get());
    } else {
      widget = new QPlainTextEdit(window.get());
    }
    widget->setGeometry(shown.place);
    if (shown.font) widget->setFont(*shown.font);
    if (widget->foregroundRole() != shown.role) widget->setForegroundRole(shown.role);
    if (shown.colour) {
      QPalette palette = widget->palette();
      palette.setColor(shown.role, *shown.colour);
      widget->setPalette(palette);
    }
    if (shown.hidden) widget->hide();
    if (!shown.enabled) widget->setEnabled(false);
    if (shown.focused) widget->setFocus();
  }
  return window;
}

}  // namespace ktw52bench
