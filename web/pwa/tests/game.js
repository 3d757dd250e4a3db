// Playing in the page: the stand-in of fixture/ keeps a counter of steps; the real game is tapped
// by its objects' paths with the page tests' own helpers (web/tests/support.js).
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const pageTests = () => require('../../tests/support.js');

async function isFixture(page) {
    return page.evaluate(() => Boolean(window.karieraFixture));
}

// Brings the real game to the office: continues the saved life, or starts a new one at 30.
async function enterOffice(page) {
    const {locate, tap} = pageTests();
    if (await locate(page, 'Windows/Main/ButtonNext')) return;
    if (await locate(page, 'StartMenu/PanelLoadGame/ButtonContinue')) {
        await tap(page, 'StartMenu/PanelLoadGame/ButtonContinue');
        await tap(page, 'Windows/Main/NewGamePanel/Panel/ButtonContinue');
    } else {
        await tap(page, 'StartMenu/Language/Buttons/ButtonEnglish');
        await tap(page, 'StartMenu/PanelNewGame/ButtonGo');
        await tap(page, 'AgeMenu/Card/Level3');
        await tap(page, 'AgeMenu/Card/Input');
        await page.keyboard.type('30');
        await page.keyboard.press('Enter');
        await tap(page, 'Windows/Main/NewGamePanel/Panel/ButtonNew');
    }
    await page.waitForFunction(() => window.kariera.ask('locate Windows/Main/ButtonNext') !== '');
}

export async function gameState(page) {
    if (await isFixture(page)) return {steps: await page.evaluate(() => window.karieraFixture.steps())};
    await enterOffice(page);
    return JSON.parse(await pageTests().ask(page, 'dump state'));
}

export async function takeStep(page) {
    if (await isFixture(page)) {
        await page.evaluate(() => window.karieraFixture.step());
        return;
    }
    await enterOffice(page);
    await pageTests().tap(page, 'Windows/Main/ButtonNext');
    await page.waitForTimeout(500);
}
