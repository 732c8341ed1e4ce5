// SPDX-License-Identifier: GPL-3.0-or-later
// The period's history drawn as inline SVG, no charting library:
//   money(days, look)  cash and score by day as lines, each on an axis of its own
//   cups(days, look, pictures)  cups made and sold by day as bars, with each day's weather
//                               picture under its bars
// `days` and `look` as the core gives them (web/extras_data.h: historyJson, historyLookJson: the
// titles, series and colours, and which days label the day axis); each returns an <svg> text.

const width = 760;
const height = 280;
const plot = {
  left: 84,
  right: 84,
  top: 16,
  bottom: 84
};

const escape = (text) => String(text).replace(
    /[&<>"]/g, (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'})[c]);

// From the lowest to the highest value with 0 always in sight, rounded outwards to a step of
// 1, 2 or 5 times a power of ten; about five steps, never a fraction of one when `counted`.
function niceAxis(lowest, highest, counted) {
  const low = Math.min(lowest, 0);
  const high = Math.max(highest, 1);
  const rough = (high - low) / 5;
  const power = Math.pow(10, Math.floor(Math.log10(rough)));
  let step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
  if (counted) step = Math.max(step, 1);
  const from = Math.floor(low / step) * step;
  const to = Math.ceil(high / step) * step;
  const ticks = [];
  for (let v = from; v <= to + step / 2; v += step) ticks.push(Math.round(v * 1e6) / 1e6);
  return {from, to, ticks};
}

const inner = {
  w: width - plot.left - plot.right,
  h: height - plot.top - plot.bottom
};
const yOf = (axis, v) => plot.top + inner.h * (1 - (v - axis.from) / (axis.to - axis.from));
const number = (v) => v.toLocaleString(document.documentElement.lang || undefined);

function frame(title, body) {
  return (
      `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" ` +
      `aria-label="${escape(title)}" class="vx-chart"><title>${escape(title)}</title>` +
      `<rect x="${plot.left}" y="${plot.top}" width="${inner.w}" height="${inner.h}" ` +
      `fill="#fff" stroke="#999"/>${body}</svg>`);
}

function valueTicks(axis, side, title) {
  const x = side === 'left' ? plot.left : width - plot.right;
  const anchor = side === 'left' ? 'end' : 'start';
  const dx = side === 'left' ? -6 : 6;
  let out = '';
  for (const v of axis.ticks) {
    const y = yOf(axis, v);
    if (side === 'left')
      out += `<line x1="${plot.left}" x2="${width - plot.right}" y1="${y}" y2="${
          y}" stroke="#e4e4e4"/>`;
    out += `<text x="${x + dx}" y="${y + 4}" text-anchor="${anchor}">${number(v)}</text>`;
  }
  const tx = side === 'left' ? 14 : width - 14;
  return out + `<text x="${tx}" y="${plot.top + inner.h / 2}" text-anchor="middle" ` +
      `transform="rotate(-90 ${tx} ${plot.top + inner.h / 2})">${escape(title)}</text>`;
}

function dayTitle(look, below) {
  return `<text x="${plot.left + inner.w / 2}" y="${
      plot.top + inner.h + below}" text-anchor="middle">${escape(look.dayAxis)}</text>`;
}

// Each series in a column of its own, whatever size the texts are drawn at.
function legend(series) {
  return series
      .map(({name, colour}, i) => {
        const x = plot.left + (i * inner.w) / series.length;
        return `<rect x="${x}" y="${height - 18}" width="14" height="10" fill="${
                   colour}" stroke="#555"/>` +
            `<text x="${x + 20}" y="${height - 9}">${escape(name)}</text>`;
      })
      .join('');
}

export function money(days, look) {
  const chart = look.charts.money;
  const [cashColour, scoreColour] = chart.series.map((series) => series.colour);
  const first = days.length ? days[0].day : 1;
  const last = days.length ? days[days.length - 1].day : 1;
  const span = Math.max(last, first + 1) - first;
  const xOf = (day) => plot.left + (inner.w * (day - first)) / span;
  const cash = days.map((d) => d.cashCents / 100);
  const cashAxis = niceAxis(Math.min(0, ...cash), Math.max(0, ...cash));
  const scoreAxis = niceAxis(
      Math.min(0, ...days.map((d) => d.score)), Math.max(0, ...days.map((d) => d.score)), true);
  let out = valueTicks(cashAxis, 'left', chart.leftAxis) +
      valueTicks(scoreAxis, 'right', chart.rightAxis);
  for (const d of days) {
    if (d.tick)
      out += `<text x="${xOf(d.day)}" y="${plot.top + inner.h + 16}" text-anchor="middle">${
          d.day}</text>`;
  }
  const line = (values, axis, colour, name) =>
      `<polyline fill="none" stroke="${colour}" stroke-width="2" data-series="${name}" points="` +
      days.map((d, i) => `${xOf(d.day).toFixed(1)},${yOf(axis, values[i]).toFixed(1)}`).join(' ') +
      '"/>';
  const scores = days.map((d) => d.score);
  out += line(cash, cashAxis, cashColour, 'cash') + line(scores, scoreAxis, scoreColour, 'score');
  // A point for each day while there is room: a single day has no line to show.
  if (days.length <= 31)
    days.forEach((d, i) => {
      for (const [value, axis, colour] of [
               [cash[i], cashAxis, cashColour], [scores[i], scoreAxis, scoreColour]])
        out += `<circle cx="${xOf(d.day).toFixed(1)}" cy="${
            yOf(axis, value).toFixed(1)}" r="3" fill="${colour}"/>`;
    });
  return frame(chart.title, out + dayTitle(look, 36) + legend(chart.series));
}

export function cups(days, look, pictures) {
  const chart = look.charts.cups;
  const [madeColour, soldColour] = chart.series.map((series) => series.colour);
  const axis = niceAxis(0, Math.max(0, ...days.map((d) => d.made)), true);
  const slot = inner.w / Math.max(days.length, 1);
  const bar = Math.min(Math.max(slot * 0.38, 0.5), 24);
  const picture = Math.min(Math.max(slot - 1, 4), 18);
  let out = valueTicks(axis, 'left', chart.leftAxis);
  const base = yOf(axis, 0);
  days.forEach((d, i) => {
    const x = plot.left + slot * i + slot / 2;
    for (const [value, colour, dx] of [[d.made, madeColour, -bar], [d.sold, soldColour, 0]]) {
      const top = yOf(axis, value);
      out += `<rect x="${(x + dx).toFixed(1)}" y="${top.toFixed(1)}" width="${bar.toFixed(1)}" ` +
          `height="${(base - top).toFixed(1)}" fill="${colour}"/>`;
    }
    out += `<image href="${escape(pictures + d.weather + '.svg')}" x="${
               (x - picture / 2).toFixed(1)}" ` +
        `y="${plot.top + inner.h + 2}" width="${picture.toFixed(1)}" height="${
               picture.toFixed(1)}">` +
        `<title>${escape(d.day + ': ' + d.weatherName)}</title></image>`;
    if (d.tick)
      out += `<text x="${x.toFixed(1)}" y="${plot.top + inner.h + 34}" text-anchor="middle">${
          d.day}</text>`;
  });
  return frame(chart.title, out + dayTitle(look, 52) + legend(chart.series));
}
