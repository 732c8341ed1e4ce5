// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/weather_strip.h"

#include <QChartView>
#include <QPainter>
#include <QSvgRenderer>

namespace vendoria {
namespace {

// The picture's largest side in pixels; the constructor's minimum height adds 4 to it, and
// pictures are drawn 2 pixels below the strip's top.
constexpr int kMostPicture = 24;
// Below this side a day's picture would be too small to make out, so paintEvent fills the slot
// with the weather's colour instead.
constexpr int kLeastPicture = 10;

// The bar colour used when a slot is too narrow for the picture; the empty colour at the end is
// reached only by a value outside the four listed.
QColor weatherColour(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
      return QColor(255, 200, 0);
    case DayWeather::Cloudy:
      return QColor(150, 150, 160);
    case DayWeather::Foggy:
      return QColor(205, 205, 215);
    case DayWeather::Rain:
      return QColor(40, 90, 200);
  }
  return {};
}

}  // namespace

// Gives the Portuguese name of the weather; setDays joins these names into the strip's accessible
// description.
QString weatherName(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
      return QStringLiteral("Sol");
    case DayWeather::Cloudy:
      return QStringLiteral("Nublado");
    case DayWeather::Foggy:
      return QStringLiteral("Nevoeiro");
    case DayWeather::Rain:
      return QStringLiteral("Chuva");
  }
  return {};
}

// The pictures of the main window's weather display, from the program's embedded assets.
QString weatherPicture(DayWeather weather) {
  switch (weather) {
    case DayWeather::Sunny:
      return QStringLiteral(":/pictures/sun.svg");
    case DayWeather::Cloudy:
      return QStringLiteral(":/pictures/cloudy.svg");
    case DayWeather::Foggy:
      return QStringLiteral(":/pictures/fog.svg");
    case DayWeather::Rain:
      return QStringLiteral(":/pictures/storm.svg");
  }
  return {};
}

// The strip repaints whenever the chart's plot area changes, because every slot is measured from
// it; the chart is held by reference, so it must outlive the strip.
WeatherStrip::WeatherStrip(QChartView& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  setMinimumHeight(kMostPicture + 4);
  setAccessibleName(QStringLiteral("Tempo de cada dia"));
  connect(chart.chart(), &QChart::plotAreaChanged, this, [this] { update(); });
}

// For example, days Sunny then Rain give the description "Sol, Chuva".
void WeatherStrip::setDays(std::vector<DayWeather> days) {
  days_ = std::move(days);
  QStringList names;
  for (DayWeather day : days_) names << weatherName(day);
  setAccessibleDescription(names.join(QStringLiteral(", ")));
  update();
}

// Each day's slot lies under its bars: the plot area split in as many equal parts as days.
void WeatherStrip::paintEvent(QPaintEvent*) {
  // Before the first day nothing is drawn, and the division into slots below never sees a zero
  // count.
  if (days_.empty()) return;
  const QRectF plot = chart_.chart()->plotArea();
  // The chart lies beside the strip, not above it in the widget tree: go by the screen.
  const auto here = [this](const QPointF& scene) {
    return mapFromGlobal(chart_.viewport()->mapToGlobal(chart_.mapFromScene(scene)));
  };
  const QPoint left = here(plot.topLeft());
  const QPoint right = here(plot.topRight());
  // Worked: a plot 600 pixels wide over 20 days gives slots of 30, so size is min(24, 28) = 24 and
  // pictures are drawn; over 60 days slots are 10, size 8 is below 10, so bars are drawn.
  const double slot = static_cast<double>(right.x() - left.x()) / days_.size();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Taking 2 from the slot leaves a small gap between neighbouring pictures.
  const int size = std::min<int>(kMostPicture, static_cast<int>(slot) - 2);
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const double centre = left.x() + slot * (i + 0.5);
    if (size >= kLeastPicture) {
      QSvgRenderer renderer(weatherPicture(days_[i]));
      renderer.render(&painter, QRectF(centre - size / 2.0, 2, size, size));
    } else {
      // The bar fills the slot less one pixel of gap, never under one pixel wide, and is 10 pixels
      // tall.
      painter.fillRect(QRectF(centre - slot / 2 + 0.5, 2, std::max(slot - 1, 1.0), 10),
                       weatherColour(days_[i]));
    }
  }
}

}  // namespace vendoria
