// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/model/period_history.h"

class QChartView;

namespace vendoria {

// The weather of each day, drawn under the day's bars of a chart: the window's own picture
// where a day has room for it, else the weather's colour.
class WeatherStrip : public QWidget {
 public:
  explicit WeatherStrip(QChartView& chart, QWidget* parent);

  void setDays(std::vector<DayWeather> days);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QChartView& chart_;
  std::vector<DayWeather> days_;
};

QString weatherName(DayWeather weather);
QString weatherPicture(DayWeather weather);

}  // namespace vendoria
