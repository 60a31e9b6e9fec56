import { downloadJson, downloadPicture, downloadSound } from "./downloads.js";

/** What the progress bar says while the page waits for the sheets of each group. */
const WORDS = {
  opening: "Opening the game",
  menus: "Getting the menus ready",
  match: "Setting up the board",
  board: "Setting up the board",
  later: "Getting the next scene ready",
};
const SOUND_WORDS = "Getting the sounds ready";
/** Two downloads at a time in the background: one keeps the line busy while the other is decoded. */
const IN_BACKGROUND = 2;

const soundAddress = (file) => `sound/${file}`;

/**
 * The baked pictures, in sheets, and the sounds, and when each is fetched: the logo's and the main
 * menu's first, then the rest in the order that a player meets them, while the game goes on. The
 * game waits only for what it is about to show or play.
 */
export class Assets {
  #sheets;
  #images;
  #sounds;
  #board;
  #matchSounds;
  #queue;
  #downloads = new Map();
  #arrived = new Map();
  #inBackground = 0;
  #awaited = 0;

  static async open() {
    const catalogues = ["art/pictures.json", "sound/sounds.json"];
    return new Assets(...(await Promise.all(catalogues.map(downloadJson))));
  }

  constructor(pictures, sounds) {
    this.#sheets = pictures.sheets.map(({ file, group }) => ({ address: `art/${file}`, group }));
    this.#images = pictures.images;
    this.#board = pictures.board;
    this.#sounds = sounds;
    this.#matchSounds = pictures.sounds.map((name) => soundAddress(sounds[name]));
    // A board is fetched only once it is chosen.
    this.#queue = [
      ...this.#sheetsOf("opening"),
      ...this.#sheetsOf("menus"),
      ...this.#sheetsOf("match"),
      ...this.#matchSounds,
      ...this.#sheetsOf("later"),
      ...Object.values(sounds).map(soundAddress),
    ];
  }

  /** From back to front, each as [sheet, x, y, width, height] on the sheet, then [left, top,
   * width, height] relative to the sprite's spot. */
  layers(sprite) {
    return this.#images[sprite.image][sprite.frame];
  }

  /** The sheet of that number, once it has arrived. */
  picture(sheet) {
    return this.#arrived.get(this.#sheets[sheet].address);
  }

  /** Null if the browser cannot play it; undefined until it has arrived. */
  sound(name) {
    return this.#arrived.get(soundAddress(this.#sounds[name]));
  }

  hasSound(name) {
    return this.#arrived.has(soundAddress(this.#sounds[name]));
  }

  /**
   * Starts fetching everything but the boards, the logo's and the main menu's pictures first, one
   * by one so that the logo comes soonest. It pauses while the game waits for something, which
   * then has the line to itself.
   */
  fetchAhead() {
    const opened = this.#sheetsOf("opening").every((address) => this.#arrived.has(address));
    const most = opened ? IN_BACKGROUND : 1;
    while (this.#awaited === 0 && this.#inBackground < most && this.#queue.length > 0) {
      const address = this.#queue.shift();
      if (this.#arrived.has(address) || this.#downloads.has(address)) continue;
      this.#inBackground++;
      // What fails here is tried again when it is needed.
      this.#start(address)
        .catch(() => {})
        .finally(() => {
          this.#inBackground--;
          this.fetchAhead();
        });
    }
  }

  /**
   * What a picture, if there is one, and the sounds must wait for, and what the progress bar says
   * meanwhile. The board waits for all that its first turns can show or play too.
   */
  fetchMissing(picture, sounds) {
    const addresses = sounds.map((name) => soundAddress(this.#sounds[name]));
    const sprites = picture?.sprites ?? [];
    const sheets = new Set(
      sprites.flatMap((sprite) => this.layers(sprite).map(([sheet]) => sheet)),
    );
    addresses.push(...[...sheets].map((sheet) => this.#sheets[sheet].address));
    if (sprites.some((sprite) => sprite.image === this.#board)) {
      addresses.push(...this.#sheetsOf("match"), ...this.#matchSounds);
    }
    const missing = this.#sheets.filter(
      ({ address }) => addresses.includes(address) && !this.#arrived.has(address),
    );
    return this.#await(addresses, WORDS[missing.at(-1)?.group] ?? SOUND_WORDS);
  }

  #await(addresses, words) {
    const downloads = this.#fetch(addresses);
    if (downloads.length > 0) {
      this.#awaited++;
      Promise.allSettled(downloads).then(() => {
        this.#awaited--;
        this.fetchAhead();
      });
    }
    return { downloads, words };
  }

  #sheetsOf(group) {
    return this.#sheets.filter((sheet) => sheet.group === group).map((sheet) => sheet.address);
  }

  #fetch(addresses) {
    return [...new Set(addresses)]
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
