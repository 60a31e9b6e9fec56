import { downloadJson, downloadPicture, downloadSound } from "./downloads.js";

const OPENING = ["slogo", "stable", "sname", "sdice_menu", "splay", "squit1", "sfb"];
const LATER_MENUS = [
  "show_to_play",
  "slevel",
  "sfleche",
  "splayers",
  "sboards",
  "spieces",
  "squitmenu",
  "syes",
  "sno",
];
const PLAY_BUTTON = "splay";
const BOARD = "sbg";

const shows = (picture, image) => picture.sprites.some((sprite) => sprite.image === image);
const addressOf = ([file]) => `art/${file}`;

/** The baked pictures and sounds, and when each is fetched. */
export class Assets {
  #images;
  #sounds;
  #allButBoards;
  #downloads = new Map();
  #arrived = new Map();
  #fetchingAhead = false;

  static async open() {
    const catalogues = ["art/images.json", "sound/sounds.json"];
    return new Assets(...(await Promise.all(catalogues.map(downloadJson))));
  }

  constructor(images, sounds) {
    this.#images = images;
    this.#sounds = sounds;
    this.#allButBoards = [
      ...this.#addressesOf(Object.keys(images).filter((image) => image !== BOARD)),
      ...Object.values(sounds).map((file) => `sound/${file}`),
    ];
  }

  /** From back to front, each as [file, left, top, width, height] relative to the sprite's spot. */
  layers(sprite) {
    return this.#images[sprite.image][sprite.frame];
  }

  picture(file) {
    return this.#arrived.get(`art/${file}`);
  }

  sound(name) {
    return this.#arrived.get(`sound/${this.#sounds[name]}`);
  }

  /** The downloads for the logo and the main menu. */
  fetchOpening() {
    return this.#fetch(this.#addressesOf(OPENING));
  }

  /** The downloads that a picture must wait for. A board waits for all that a match may need. */
  fetchMissing(picture) {
    const own = picture.sprites.flatMap((sprite) => this.layers(sprite)).map(addressOf);
    return this.#fetch(shows(picture, BOARD) ? own.concat(this.#allButBoards) : own);
  }

  /** Once the main menu is up, fetches the rest. What fails here is tried again when needed. */
  async fetchAhead(picture) {
    if (this.#fetchingAhead || !shows(picture, PLAY_BUTTON)) return;
    this.#fetchingAhead = true;
    await Promise.allSettled(this.#fetch(this.#addressesOf(LATER_MENUS)));
    await Promise.allSettled(this.#fetch(this.#allButBoards));
  }

  #addressesOf(images) {
    return [...new Set(images.flatMap((image) => this.#images[image].flat()).map(addressOf))];
  }

  #fetch(addresses) {
    return addresses
      .filter((address) => !this.#arrived.has(address))
      .map((address) => this.#downloads.get(address) ?? this.#start(address));
  }

  #start(address) {
    const download = (address.startsWith("art/") ? downloadPicture : downloadSound)(address)
      .then((asset) => this.#arrived.set(address, asset))
      .finally(() => this.#downloads.delete(address));
    this.#downloads.set(address, download);
    return download;
  }
}
