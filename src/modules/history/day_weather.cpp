// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/history/day_weather.h"

namespace vendoria {

// Portuguese names of the four weathers; a value outside them gives an empty string.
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
  // Paths beginning ":/" are Qt resource paths; rain shows the storm picture, and a value outside
  // the four gives an empty string.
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

}  // namespace vendoria
