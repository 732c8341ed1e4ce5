// SPDX-License-Identifier: GPL-3.0-or-later
// The least of a browser's document that the page's window drawing (site/windows.js) uses, for
// drawing a window at build time under node, and its elements written out as HTML. A call the
// drawing makes that this lacks fails the build, which then needs it here.

const VOID = new Set(['img', 'input']);
const escapeText = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;');
const escapeValue = (text) => escapeText(text).replace(/"/g, '&quot;');
const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());

// Inline style, kept in the order it was first set, as a browser writes it out.
function makeStyle() {
  const values = new Map();
  return new Proxy({}, {
    get: (_, name) =>
        (name === 'cssText' ? [...values].map(([k, v]) => k + ': ' + v + ';').join(' ') :
                              values.get(kebab(name)) || ''),
    set: (_, name, value) => {
      const key = kebab(name);
      if (value === '' || value === null)
        values.delete(key);
      else
        values.set(key, String(value));
      return true;
    },
  });
}

// Properties a browser reflects as attributes (as the drawing sets them).
const REFLECTED = {
  className: 'class',
  title: 'title',
  tabIndex: 'tabindex',
  type: 'type',
  autocomplete: 'autocomplete',
  inputMode: 'inputmode',
  alt: 'alt',
  maxLength: 'maxlength',
};
const BOOLEAN = {
  hidden: 'hidden',
  readOnly: 'readonly'
};

function selectorMatch(selector) {
  if (selector.startsWith('.')) return (el) => el.classList.contains(selector.slice(1));
  if (!selector.startsWith('[')) return (el) => el.tagName === selector.toUpperCase();
  const wanted = selector.split(',').map((one) => {
    const found = /^\s*\[([a-z-]+)="((?:[^"\\]|\\.)*)"\]\s*$/.exec(one);
    if (!found) throw new Error('the build\'s document takes no selector ' + selector);
    return [found[1], found[2].replace(/\\(.)/g, '$1')];
  });
  return (el) => wanted.some(([name, value]) => el.getAttribute(name) === value);
}

class Element {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.children = [];
    this.parentElement = null;
    this.style = makeStyle();
    this.text = '';
    this.value = '';
    const element = this;
    this.dataset = new Proxy({}, {
      get: (_, name) => element.getAttribute('data-' + kebab(name)) ?? undefined,
      set: (_, name, value) => {
        element.setAttribute('data-' + kebab(name), value);
        return true;
      },
    });
    this.classList = {
      contains: (name) => this.className.split(' ').includes(name),
      add: (name) => this.classList.toggle(name, true),
      toggle: (name, on) => {
        const names = this.className.split(' ').filter((n) => n && n !== name);
        if (on ?? !this.classList.contains(name)) names.push(name);
        this.className = names.join(' ');
        return on;
      },
    };
    for (const [property, attribute] of Object.entries(REFLECTED)) {
      Object.defineProperty(this, property, {
        get: () => this.getAttribute(attribute) ?? '',
        set: (value) => this.setAttribute(attribute, value),
      });
    }
    for (const [property, attribute] of Object.entries(BOOLEAN)) {
      Object.defineProperty(this, property, {
        get: () => this.attributes.has(attribute),
        set: (on) => (on ? this.setAttribute(attribute, '') : this.removeAttribute(attribute)),
      });
    }
    this.spellcheck = true;
    this.draggable = true;
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  addEventListener() {}
  append(...nodes) {
    for (const node of nodes) {
      if (node.parentElement)
        node.parentElement.children.splice(node.parentElement.children.indexOf(node), 1);
      node.parentElement = this;
      this.children.push(node);
    }
  }
  remove() {
    if (this.parentElement)
      this.parentElement.children.splice(this.parentElement.children.indexOf(this), 1);
    this.parentElement = null;
  }
  get lastChild() {
    return this.children[this.children.length - 1] || null;
  }
  get textContent() {
    return this.text + this.children.map((child) => child.textContent).join('');
  }
  set textContent(text) {
    this.children = [];
    this.text = String(text);
  }
  // A class (".name"), a tag, or attributes of a value ('[data-control="x"], [data-frame="x"]'),
  // the only selectors the drawing and the hints ask for.
  querySelector(selector) {
    const match = selectorMatch(selector);
    for (const child of this.children) {
      if (match(child)) return child;
      const found = child.querySelector(selector);
      if (found) return found;
    }
    return null;
  }
  get outerHTML() {
    const tag = this.tagName.toLowerCase();
    const attributes = new Map(this.attributes);
    if (this.value) attributes.set('value', this.value);
    if (tag === 'input' && !this.spellcheck) attributes.set('spellcheck', 'false');
    if (tag === 'img' && !this.draggable) attributes.set('draggable', 'false');
    const style = this.style.cssText;
    if (style) attributes.set('style', style);
    const open = '<' + tag +
        [...attributes]
            .map(([k, v]) => (v === '' ? ' ' + k : ' ' + k + '="' + escapeValue(v) + '"'))
            .join('') +
        '>';
    if (VOID.has(tag)) return open;
    return open + escapeText(this.text) + this.children.map((child) => child.outerHTML).join('') +
        '</' + tag + '>';
  }
}

export function installDocument() {
  globalThis.document = {createElement: (tag) => new Element(tag)};
  globalThis.CSS = {escape: (text) => String(text).replace(/[^\w-]/g, '\\$&')};
  // Nothing changes once drawn at build time: what would be watched is not.
  globalThis.MutationObserver = class {
    observe() {}
  };
  globalThis.fetch = () => {
    throw new Error('the drawing fetched something at build time');
  };
}
