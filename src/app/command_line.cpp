// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/model/seed_text.h"

namespace vendoria {
namespace {

// Qt's own command-line options, with and without a value.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-name"};
// Flags Qt takes without a value; one written as "-sync=x" is not matched as a flag, finds no
// match among the valued options either, and is refused as unknown.
constexpr std::array<std::string_view, 4> kQtFlags = {"-reverse", "-nograb", "-dograb", "-sync"};

// Linear search of one of the two small option tables above for an exact match.
bool among(std::string_view option, auto options) {
  return std::find(options.begin(), options.end(), option) != options.end();
}

// A refusal carries only its reason: no seed, and any earlier --help or --version is dropped with
// the rest of the line.
CommandLine refuse(std::string why) {
  return {CommandLine::Action::Refuse, std::move(why), std::nullopt};
}

}  // namespace

// Reads argv[1] onward, left to right, and stops at the first argument it refuses; a value that
// follows its option is consumed with it.
CommandLine readCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::Help;
      continue;
    }
    if (argument == "--version") {
      // Help outranks Version in either order: "--version --help" and "--help --version" both give
      // Help.
      if (line.action != CommandLine::Action::Help) line.action = CommandLine::Action::Version;
      continue;
    }
    if (argument == "--seed" || argument.starts_with("--seed=")) {
      std::string_view value;
      // Longer than "--seed" (6 characters) means the "--seed=" form, so substr(7) skips those
      // seven characters: "--seed=42" gives "42".
      if (argument.size() > 6) {
        value = argument.substr(7);
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return refuse("a opção \"--seed\" precisa de um valor");
      }
      // A value seedFromText cannot read refuses the whole line, quoting the value and kSeedRange.
      line.seed = seedFromText(value);
      if (!line.seed) return refuse("a semente \"" + std::string(value) + "\" não é " + kSeedRange);
      continue;
    }
    // Bare words, a lone "-" and a lone "--" are never passed to Qt.
    if (argument.empty() || argument[0] != '-' || argument == "-" || argument == "--")
      return refuse("argumento inesperado: \"" + std::string(argument) + "\"");
    // Qt takes "--style" as "-style", and "-style=fusion" as the option with its value.
    std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
    // "-style=fusion" is the option "-style" with its value in the same argument, so nothing more
    // is consumed.
    const bool hasValue = option.find('=') != std::string_view::npos;
    option = option.substr(0, option.find('='));
    if (among(option, kQtFlags) && !hasValue) continue;
    if (among(option, kQtOptionsWithValue)) {
      if (hasValue) continue;
      if (i + 1 < argc) {
        // The next argument is taken as the value unread, even when it starts with a dash.
        ++i;
        continue;
      }
      return refuse("a opção \"" + std::string(argument) + "\" precisa de um valor");
    }
    return refuse("opção desconhecida: \"" + std::string(argument) + "\"");
  }
  // Play unless --help or --version was seen, with the seed if one was given.
  return line;
}

std::string helpText() {
  return "Uso: vendoria [OPÇÃO]...\n"
         "Administre uma barraca de limonada e salgadinhos por 60, 90 ou 120 dias.\n"
         "\n"
         "  -h, --help     mostra esta ajuda e sai\n"
         "      --version  mostra a versão e sai\n"
         "      --seed N   sorteia a partir da semente N (0 a 18446744073709551615):\n"
         "                 a mesma semente traz o mesmo tempo e as mesmas notícias;\n"
         "                 sem ela, vale o relógio\n"
         "\n"
         "As opções de janela do Qt (-platform, -style, -display...) também valem.\n"
         "Os recordes ficam em Lemons.dat, na pasta de dados do jogo:\n"
         "$XDG_DATA_HOME/Tavrenko/Vendoria (de costume ~/.local/share/Tavrenko/Vendoria).\n"
         "Veja também: man vendoria\n";
}

std::string versionText(const std::string& version) {
  // The given version string follows the program name on the first line.
  return "Vendoria " + version +
         "\n"
         "© 2003 Tavrenko. Licença GNU GPL versão 3 ou posterior "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "Este é um software livre: você pode alterá-lo e redistribuí-lo.\n"
         "Não há NENHUMA GARANTIA, na máxima extensão permitida em lei.\n";
}

}  // namespace vendoria
