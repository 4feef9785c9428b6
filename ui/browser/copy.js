// The copy buttons: what a copy did is said beside the button that copied and in the live
// region, for a few seconds: a word that stayed would be taken for the next copy's.

const copyState = document.createElement("span");
copyState.className = "copy-state";
let copyStateTimer = 0;

export const forgetCopied = () => copyState.remove();

function tellCopied(button, copied, announce) {
  const said = copied ? "kopiert" : "Kopieren ging nicht.";
  copyState.textContent = said;
  copyState.classList.toggle("failed", !copied);
  button.after(copyState);
  announce(said);
  clearTimeout(copyStateTimer);
  copyStateTimer = setTimeout(forgetCopied, 4000);
}

// Within the tap, where the browser lets a page write to the clipboard. Served over plain
// HTTP a page has no Clipboard API, and the older copy command steps in.
function copy(text, button, announce) {
  if (!text) {
    return;
  }
  if (navigator.clipboard) {
    navigator.clipboard.writeText(text).then(() => tellCopied(button, true, announce), (error) => {
      console.error("Dezimalbruch:", error);
      tellCopied(button, false, announce);
    });
    return;
  }
  const focused = document.activeElement;
  const field = document.createElement("textarea");
  field.value = text;
  document.body.append(field);
  field.select();
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch (error) {
    console.error("Dezimalbruch:", error);
  }
  field.remove();
  focused?.focus();
  tellCopied(button, copied, announce);
}

// The button copies what text gives at the moment it is pressed.
export const copyOnClick = (button, text, announce) =>
  button.addEventListener("click", () => copy(text(), button, announce));
