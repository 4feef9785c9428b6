// A phone's number pad lacks these characters; on a touch screen the page offers them. A
// key keeps the focus in the input box, so that the on-screen keyboard stays up.
export function offerKeys(keys, input) {
  keys.hidden = !(navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches);
  keys.addEventListener("pointerdown", (event) => {
    if (event.target.closest("button")) {
      event.preventDefault();
    }
  });
  keys.addEventListener("click", (event) => {
    const key = event.target.closest("button")?.dataset.key;
    if (key === undefined) {
      return;
    }
    const start = input.selectionStart ?? input.value.length;
    const end = input.selectionEnd ?? start;
    input.setRangeText(key, start, end, "end");
    input.focus();
  });
}
