// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as number conventions (web/page_locale.h reads them), and the seed the
// page's address may give.
import {SEP, storageKey} from './hub.js';
import {readStored, writeStored} from './services.js';

const CURRENCIES = {
  BR: 'BRL',
  US: 'USD',
  PT: 'EUR',
  ES: 'EUR',
  FR: 'EUR',
  DE: 'EUR',
  IT: 'EUR',
  NL: 'EUR',
  BE: 'EUR',
  AT: 'EUR',
  IE: 'EUR',
  FI: 'EUR',
  GR: 'EUR',
  LU: 'EUR',
  GB: 'GBP',
  CA: 'CAD',
  AU: 'AUD',
  NZ: 'NZD',
  JP: 'JPY',
  MX: 'MXN',
  AR: 'ARS',
  CL: 'CLP',
  CO: 'COP',
  PE: 'PEN',
  UY: 'UYU',
  CH: 'CHF',
  IN: 'INR',
  CN: 'CNY',
  RU: 'RUB',
  PL: 'PLN',
  SE: 'SEK',
  NO: 'NOK',
  DK: 'DKK',
  CZ: 'CZK',
  AO: 'AOA',
  MZ: 'MZN',
  ZA: 'ZAR',
  KR: 'KRW',
  TR: 'TRY',
};

// The first number format a page asks for makes the browser load its number data (tens of ms),
// so the facts are kept per language and browser build, worked out again when either changes.
// `afresh`: the program found the kept facts could not be a locale's (web/page_locale.h).
function localeFacts(afresh) {
  const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const key = storageKey('page/numbers');
  const stamp = language + '\n' + navigator.userAgent + '\n';
  const kept = afresh ? null : readStored(key);
  if (kept && kept.startsWith(stamp)) return kept.slice(stamp.length);
  const facts = workOutLocaleFacts(language);
  writeStored(key, stamp + facts);
  return facts;
}
function workOutLocaleFacts(language) {
  try {
    const numbers = new Intl.NumberFormat(language).formatToParts(1234567.5);
    const part = (type) => (numbers.find((p) => p.type === type) || {value: ''}).value;
    const region = new Intl.Locale(language).maximize().region;
    const currency = CURRENCIES[region];
    if (!currency) return language;
    const money =
        new Intl.NumberFormat(language, {style: 'currency', currency, currencySign: 'accounting'});
    const around = (amount) => {
      const text = money.format(amount);
      const first = text.search(/\d/);
      let last = text.length - 1;
      while (last >= 0 && !/\d/.test(text[last])) last -= 1;
      return [text.slice(0, first), text.slice(last + 1)];
    };
    const decimals = money.resolvedOptions().maximumFractionDigits;
    return [
      language, part('decimal'), part('group'), ...around(1234.5), ...around(-1234.5), decimals
    ].join(SEP);
  } catch (error) {
    return language;
  }
}

// Asked for its length and then for its text: the same answer both times.
let described = null;
export function language(afresh) {
  if (afresh || described === null) described = localeFacts(afresh);
  return described;
}
// null without one; an empty ?seed= is one, and not a seed.
export function seed() {
  return new URLSearchParams(location.search).get('seed');
}
