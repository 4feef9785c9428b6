// Text as the page writes it for the eye, and as a screen reader hears it.

export const paragraph = (text) => {
  const line = document.createElement("p");
  line.textContent = text;
  return line;
};

// Where browsers break a line of the steps inside a number: between its comma and its period,
// "14,(285714)"; after the "…" of shortened digits; inside an exponent, "1,5E-7"; before its
// percent sign; inside a mixed number. Each such pair is kept in a span that does not wrap,
// the text itself as the steps write it; a number longer than the line still breaks elsewhere.
const UNBREAKABLE = /,\(|…\d|(?<=\dE)[-+]\d| [%‰]|(?<=(?:^|[\s(])\d*)\d \d(?=\d*\/\d)/gu;

export function keptWhole(text) {
  const parts = [];
  let from = 0;
  for (const match of text.matchAll(UNBREAKABLE)) {
    const whole = document.createElement("span");
    whole.className = "whole";
    whole.textContent = match[0];
    parts.push(text.slice(from, match.index), whole);
    from = match.index + match[0].length;
  }
  parts.push(text.slice(from));
  return parts;
}

// The text as it is written, for the eye, and as it is spoken, for a screen reader, which
// would read "2 3/4" as "23/4" and "2^4" as "2 4".
export function writtenAndSpoken(written, spoken) {
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  shown.append(...written);
  const heard = document.createElement("span");
  heard.className = "unseen";
  heard.textContent = spoken;
  return [shown, heard];
}
